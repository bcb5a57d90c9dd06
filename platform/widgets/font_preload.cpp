#include "platform/widgets/font_preload.h"

#ifdef ZELTRIN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace zeltrin::platform {

FontPreload::FontPreload() {
#ifdef ZELTRIN_HAVE_FONTCONFIG
    // Loading the configuration twice is safe: a later FcInit finds it loaded and returns.
    thread_ = std::thread([] { FcInit(); });
#endif
}

void FontPreload::Wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace zeltrin::platform
