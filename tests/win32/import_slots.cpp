// SPDX-License-Identifier: MIT
#include "import_slots.h"

#include <windows.h>

#include <cstring>

// Finds and rewrites entries of the running executable's import table in memory. ImportSlot goes
// from the module's base through its PE headers to the import descriptors, matches the DLL and
// then the function, and returns the address of the pointer that calls go through. PointSlot
// writes to such an address, so callers must rule out null first.
void** ImportSlot(const char* dll, const char* name)
{
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!imports.VirtualAddress)
        return nullptr;
    for (auto* module = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); module->Name; ++module) {
        if (_stricmp(reinterpret_cast<const char*>(base + module->Name), dll) != 0)
            continue;
        // The loader overwrites FirstThunk's entries with addresses, so names are read from the
        // parallel original table where there is one.
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + (module->OriginalFirstThunk ? module->OriginalFirstThunk : module->FirstThunk));
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + module->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            // An import by ordinal carries no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const auto* named = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(named->Name), name) == 0)
                return reinterpret_cast<void**>(&slots->u1.Function);
        }
    }
    return nullptr;
}

void PointSlot(void** slot, void* to)
{
    DWORD was = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &was);
    *slot = to;
    // The last argument must not be null, or the call fails and the page stays writable.
    VirtualProtect(slot, sizeof *slot, was, &was);
}
