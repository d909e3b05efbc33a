// The icon library is only ever loaded as data; the linker needs one source file all the same.
