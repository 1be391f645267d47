/*
 * Connects the kit's viewport to its Qt Quick item: it posts redraw requests, binds the renderer
 * to the window's OpenGL context, sets cursors and forwards the style objects. The style objects
 * only hold values; the Apply methods pass these to the base viewport. The background style is
 * also applied once Initialize has succeeded.
 */
#include <ModelPrsQtQuick_ViewPortImpl.hxx>

#include <ModelPrsQtQuick_ViewPort.hxx>
#include <ModelPrsQtQuick_ViewPortHelper.hxx>

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QOpenGLContext>
#include <QPixmap>
#include <QQuickWindow>

#include <array>

namespace velto {
namespace internal {

ModelPrsQtQuick_ViewPortImpl::ModelPrsQtQuick_ViewPortImpl (ModelPrsQtQuick_ViewPort* theItem)
    : myItem (theItem), myBackgroundStyle (new ModelPrsQtQuick_BackgroundStyle (theItem)), myViewCubeStyle (new ModelPrsQtQuick_ViewCubeStyle (theItem))
{
    // The default style objects are children of the item: they go with it.
    myBackgroundStyle->SetStyle (BackgroundStyle());
}

ModelPrsQtQuick_ViewPortImpl::~ModelPrsQtQuick_ViewPortImpl() = default;

bool ModelPrsQtQuick_ViewPortImpl::Initialize()
{
    const bool isOk = ModelPrs_ViewPortImpl::Initialize();
    if (isOk) {
        ApplyBackgroundStyle();
    }
    return isOk;
}

void ModelPrsQtQuick_ViewPortImpl::Update()
{
    // Any thread: only an event is posted to the item.
    QCoreApplication::postEvent (myItem, new QEvent (QEvent::UpdateRequest));
}

void ModelPrsQtQuick_ViewPortImpl::InitializeRenderer()
{
    QQuickWindow* aWindow = myItem->window();
    // An item outside any window yields a null context and a window id of 0.
    const ModelPrs_WindowContext aContext = ModelPrsQtQuick_ViewPortHelper::Convert (aWindow, aWindow ? aWindow->openglContext() : nullptr);
    ModelPrs_OpenGlRenderer aRenderer (ModelPrs_OpenGlRenderer::InitializedTag {});
    // Without a backend the viewport's own renderer is left untouched.
    if (!aRenderer.HasBackend()) {
        return;
    }
    // The backend goes in first, so that Initialize works on it with the window's context.
    Renderer().SetBackend (aRenderer.Backend());
    Renderer().Initialize (aContext);
}

void ModelPrsQtQuick_ViewPortImpl::SetCursor (ModelPrs_CursorType theType)
{
    // Indexed by the cursor type's numeric value, so the order here must match that enum. Built on
    // the first call rather than at load time, because pixmaps need a running GUI application. The
    // pixmap cursors have their hot spot in the middle: a 32-pixel image gets 16, 16.
    static const std::array<QCursor, 7> THE_CURSORS = [] {
        const QPixmap aZoom (QStringLiteral (":ID_CURSOR_ZOOM"));
        const QPixmap aRotate (QStringLiteral (":ID_CURSOR_ROTATE"));
        return std::array<QCursor, 7> {{QCursor (Qt::ArrowCursor), QCursor (aZoom, aZoom.width() / 2, aZoom.height() / 2),
                                        QCursor (Qt::CrossCursor), QCursor (Qt::ClosedHandCursor), QCursor (Qt::CrossCursor),
                                        QCursor (aRotate, aRotate.width() / 2, aRotate.height() / 2), QCursor (Qt::SizeHorCursor)}};
    }();
    const int anIndex = static_cast<int> (theType);
    // A type outside the table keeps the current cursor.
    if (anIndex < 0 || anIndex >= static_cast<int> (THE_CURSORS.size())) {
        return;
    }
    myItem->setCursor (THE_CURSORS[static_cast<size_t> (anIndex)]);
}

void ModelPrsQtQuick_ViewPortImpl::ApplyBackgroundStyle()
{
    if (myBackgroundStyle) {
        SetBackgroundStyle (myBackgroundStyle->Style());
    }
}

void ModelPrsQtQuick_ViewPortImpl::ApplyViewCubeStyle()
{
    // The setter accepts any pointer, null included; with null the viewport keeps the style it
    // has.
    if (myViewCubeStyle) {
        SetViewCubeStyle (myViewCubeStyle->Style());
    }
}

} // namespace internal
} // namespace velto
