#pragma once
// The serial device under SerialPort: Qt's QSerialPort, or on a Windows build without Qt's
// serial module the Win32 one with the same interface.

#ifdef ZELMORA_WIN32_SERIAL
#include "platform/serial/win32_serial_device.h"
namespace zelmora::platform {
using PortDevice = Win32SerialDevice;
}
#else
#include <QtSerialPort/QSerialPort>
namespace zelmora::platform {
using PortDevice = QSerialPort;
}
#endif
