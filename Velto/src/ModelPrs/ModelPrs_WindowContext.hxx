#ifndef _ModelPrs_WindowContext_HeaderFile
#define _ModelPrs_WindowContext_HeaderFile

namespace velto {
namespace internal {

//! The host's native window and OpenGL context, handed to a renderer.
class ModelPrs_WindowContext
{
public:
    ModelPrs_WindowContext (unsigned long theWindow, void* theContext) : myWindow (theWindow), myContext (theContext) {}

    unsigned long NativeWindow() const { return myWindow; }
    void*         NativeContext() const { return myContext; }

private:
    unsigned long myWindow;
    void*         myContext;
};

} // namespace internal
} // namespace velto

#endif
