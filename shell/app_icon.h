#pragma once
// The program's icon (resource Ft3000Icon): a small mobile radio, drawn rather than shipped.

#include <QIcon>

namespace zelmora::shell {

QIcon Ft3000Icon();

} // namespace zelmora::shell
