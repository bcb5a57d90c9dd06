#pragma once

#include <thread>

namespace zeltrin::platform {

// Reads the system's font configuration on a second thread while the program sets itself up.
// Reading it takes about ten milliseconds, and the first text a window measures would
// otherwise wait for it; on a second core it is done before it is needed. Where the windows'
// fonts come from elsewhere than fontconfig, this does nothing.
class FontPreload {
  public:
    FontPreload();
    ~FontPreload() { Wait(); }
    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

    // Returns once the configuration is read; call it before the first window is made.
    void Wait();

  private:
    std::thread thread_;
};

}  // namespace zeltrin::platform
