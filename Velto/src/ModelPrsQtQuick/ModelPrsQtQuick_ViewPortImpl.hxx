#ifndef _ModelPrsQtQuick_ViewPortImpl_HeaderFile
#define _ModelPrsQtQuick_ViewPortImpl_HeaderFile

#include <ModelPrsQtQuick_BackgroundStyle.hxx>
#include <ModelPrsQtQuick_ViewCubeStyle.hxx>

#include <ModelPrs_GestureState.hxx>
#include <ModelPrs_OpenGlRenderer.hxx>
#include <ModelPrs_ViewPortImpl.hxx>

namespace velto {
class ModelPrsQtQuick_ViewPort;

namespace internal {

//! The kit's viewport bound to a Qt Quick item: redraw requests become
//! update events of the item, the renderer binds to the item's window and
//! context, cursors go to the item.
class VELTO_EXPORT ModelPrsQtQuick_ViewPortImpl : public ModelPrs_ViewPortImpl
{
public:
    explicit ModelPrsQtQuick_ViewPortImpl (ModelPrsQtQuick_ViewPort* theItem);
    ~ModelPrsQtQuick_ViewPortImpl() override;

    bool Initialize() override;
    void Update() override;
    void InitializeRenderer() override;
    void SetCursor (ModelPrs_CursorType theType) override;
    void ShowContextMenu (double, double) override {}

    void ApplyBackgroundStyle();
    void ApplyViewCubeStyle();

    ModelPrsQtQuick_BackgroundStyle* backgroundStyle() const { return myBackgroundStyle; }
    void                             setBackgroundStyle (ModelPrsQtQuick_BackgroundStyle* theStyle) { myBackgroundStyle = theStyle; }
    ModelPrsQtQuick_ViewCubeStyle*   viewCubeStyle() const { return myViewCubeStyle; }
    void                             setViewCubeStyle (ModelPrsQtQuick_ViewCubeStyle* theStyle) { myViewCubeStyle = theStyle; }

    ModelPrsQtQuick_ViewPort* Item() const { return myItem; }

private:
    ModelPrsQtQuick_ViewPort*        myItem;
    ModelPrsQtQuick_BackgroundStyle* myBackgroundStyle;
    ModelPrsQtQuick_ViewCubeStyle*   myViewCubeStyle;
};

//! The render thread's half: the item and the kit's OpenGL renderer.
class VELTO_EXPORT ModelPrsQtQuick_RendererImpl
{
public:
    ModelPrsQtQuick_ViewPort* myItem = nullptr;
    ModelPrs_OpenGlRenderer   myRenderer;
};

} // namespace internal
} // namespace velto

#endif
