#pragma once
// The program's icon (resource Ft3000Icon): a mobile radio sending, drawn as dist/icons/zelmora.svg
// and rendered to PNGs at build time, the same pictures the desktop's icon theme shows.

#include <QIcon>

namespace zelmora::shell {

QIcon Ft3000Icon();

} // namespace zelmora::shell
