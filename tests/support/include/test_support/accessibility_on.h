#pragma once

// Switches Qt's accessibility on and off for a test, as a screen reader's arrival does, on any
// platform plugin (the offscreen one has no screen reader to ask): Qt reports accessibility
// events only while it is on. Only Qt's platform interface can do it.

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace zeltrin::test_support {

// True when the platform can have accessibility at all.
inline bool SetAccessibilityActive(bool active) {
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    QPlatformAccessibility* accessibility = platform ? platform->accessibility() : nullptr;
    if (accessibility == nullptr) {
        return false;
    }
    accessibility->setActive(active);
    return true;
}

}  // namespace zeltrin::test_support
