#pragma once
// The browser build draws through WebGL 2: OpenGL ES 3.0 entry points, linked directly (no loader).
#include <GLES3/gl3.h>

static inline bool epoxy_is_desktop_gl(void) { return false; }
static inline int epoxy_gl_version(void) { return 30; }
