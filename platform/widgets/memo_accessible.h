#pragma once

namespace zeltrin::platform {

// Makes every Memo a read-only text of its lines for screen readers (see Memo). Calling it
// again does nothing more.
void InstallAccessibleMemos();

}  // namespace zeltrin::platform
