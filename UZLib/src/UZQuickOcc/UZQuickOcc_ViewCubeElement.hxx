#ifndef _UZQuickOcc_ViewCubeElement_HeaderFile
#define _UZQuickOcc_ViewCubeElement_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <Font_FontAspect.hxx>
#include <OpenGl_Aspects.hxx>
#include <OpenGl_Workspace.hxx>

#include <QColor>

#include <atomic>

namespace velto {
namespace internal {

//! One drawn part of the desktop view cube; draws itself on the render
//! thread and creates its OpenGL resources at its first frame.
class UZQUICK_EXPORT UZQuickOcc_ViewCubeElement
{
public:
    explicit UZQuickOcc_ViewCubeElement (int theType) : myState (0), myType (theType) {}
    virtual ~UZQuickOcc_ViewCubeElement() {}

    virtual void Render (const Handle(OpenGl_Workspace)& theWorkspace) = 0;
    virtual void Release (OpenGl_Context* theContext) = 0;

    //! 0 normal, 1 hovered, 2 pressed; set from the GUI thread, read when drawing.
    int  State() const { return myState; }
    void SetState (int theState) { myState = theState; }
    int  Type() const { return myType; }

    //! Recolours an aspect (faces: interior; texts: text colour).
    static void SetColor (OpenGl_Aspects& theAspect, const QColor& theColor);
    //! An empty name selects "Courier".
    static void SetTextFontName (OpenGl_Aspects& theAspect, const char* theName);
    static void SetTextFontAspect (OpenGl_Aspects& theAspect, Font_FontAspect theFontAspect);

private:
    std::atomic<int> myState;
    int              myType;
};

} // namespace internal
} // namespace velto

#endif
