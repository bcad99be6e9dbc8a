/*
 * Keeps the current device in the run's state, so a Runtime must exist before a device is made and
 * until it has been destroyed.
 */
#include "platform/device/Device.h"

#include "platform/core/Runtime.h"

#include <cassert>

namespace brimlux::inline platform {
namespace {

struct RunDevice {
    Device* device = nullptr;
};

}

Device::Device(DeviceFacts facts, DeviceFolders folders)
    : facts_(std::move(facts)), folders_(std::move(folders)) {
    runState<RunDevice>().device = this;
}

Device::~Device() {
    runState<RunDevice>().device = nullptr;
}

Device& Device::current() {
    Device* device = runState<RunDevice>().device;
    assert(device && "no Device exists");
    return *device;
}

}
