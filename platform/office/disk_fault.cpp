/*
 * Holds the tests' disk hooks as function-local statics, so both exist on first use whatever the
 * order of static initialisation. With no fault set, every step reports 0 and the disk behaves as
 * it is.
 */
#include "disk_fault.h"

namespace office {

namespace {
std::function<int(DiskStep, const QString&)>& diskFault() {
    static std::function<int(DiskStep, const QString&)> fault;
    return fault;
}
bool& keepsNoPermissions() {
    static bool none = false;
    return none;
}
} // namespace

void setDiskFault(std::function<int(DiskStep step, const QString& path)> fault) {
    diskFault() = std::move(fault);
}

int diskFaultAt(DiskStep step, const QString& path) {
    return diskFault() ? diskFault()(step, path) : 0;
}

void setDiskKeepsNoPermissions(bool none) {
    keepsNoPermissions() = none;
}

bool diskKeepsNoPermissions() {
    return keepsNoPermissions();
}

} // namespace office
