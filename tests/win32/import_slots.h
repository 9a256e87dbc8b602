// SPDX-License-Identifier: MIT
// The executable's import slots: each call that its code makes of a system function
// goes through one, which a test can point at a function of its own for a while.
#pragma once

// The slot of dll!name, or null where the executable imports no such function.
void** ImportSlot(const char* dll, const char* name);
// Points slot at to, in spite of the slots' page being read-only.
void PointSlot(void** slot, void* to);

// A stand-in's slot for the real function, and the stand-in itself, as a slot holds them.
template <class T>
void** Erased(T** pointer) { return reinterpret_cast<void**>(pointer); }
template <class T>
void* Erased(T* function) { return reinterpret_cast<void*>(function); }
