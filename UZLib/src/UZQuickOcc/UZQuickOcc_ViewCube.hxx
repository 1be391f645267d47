#ifndef _UZQuickOcc_ViewCube_HeaderFile
#define _UZQuickOcc_ViewCube_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <UZQuickOcc_ViewCubeSide.hxx>
#include <UZQuickOcc_ViewCubeTrihedron.hxx>

#include <NCollection_Mat4.hxx>
#include <OpenGl_Workspace.hxx>
#include <V3d_TypeOfOrientation.hxx>

#include <QColor>
#include <QObject>
#include <QPoint>

#include <array>
#include <memory>
#include <mutex>

namespace velto {
namespace internal {

//! The desktop view's orientation cube: 26 pickable elements and a
//! trihedron drawn with the kernel's OpenGL layer over the scene. Pointer
//! input comes from the GUI thread, drawing from the render thread: the
//! shared state (viewport, matrix, detected element) is read and written
//! under the cube's lock.
class UZQUICK_EXPORT UZQuickOcc_ViewCube : public QObject
{
    Q_OBJECT

public:
    explicit UZQuickOcc_ViewCube (QObject* theParent = nullptr);
    ~UZQuickOcc_ViewCube() override;

    void SetViewPort (const int theViewPort[4]);
    void SetWorldMat (const NCollection_Mat4<float>& theMatrix);
    void SetFontSize (int theSize);
    void SetCubeColors (const QColor& theNormal, const QColor& theHovered, const QColor& thePressed, const QColor& theText,
                        const QColor& theTrihedronText);

    void Init (const Handle(OpenGl_Workspace)& theWorkspace);
    void Render (const Handle(OpenGl_Workspace)& theWorkspace);
    void Release (OpenGl_Context* theContext);

    bool MouseBegin (const QPoint& thePoint, Qt::MouseButtons theButtons, Qt::KeyboardModifiers theModifiers);
    bool MouseUpdate (const QPoint& thePoint, Qt::MouseButtons theButtons, Qt::KeyboardModifiers theModifiers);
    bool MouseEnd (const QPoint& thePoint, Qt::MouseButtons theButtons, Qt::KeyboardModifiers theModifiers);

    std::shared_ptr<UZQuickOcc_ViewCubeElement> FindElement (int theX, int theY);
    void SetLastDetected (const std::shared_ptr<UZQuickOcc_ViewCubeElement>& theElement);
    void ResetTransformations (NCollection_Mat4<float>& theWorld, NCollection_Mat4<float>& theProjection) const;

    bool IsInitialized() const { return myInitialized; }
    const std::array<std::shared_ptr<UZQuickOcc_ViewCubeSide>, 26>& Sides() const { return mySides; }
    std::shared_ptr<UZQuickOcc_ViewCubeElement> LastDetected() const;

Q_SIGNALS:
    void updateRequired();
    void orientationSelected (V3d_TypeOfOrientation theOrientation);

private:
    void CreateElements();
    void UpdateDragged (const QPoint& thePoint);

private:
    bool                                                   myInitialized;
    NCollection_Mat4<float>                                myWorldMat;
    int                                                    myViewPort[4];
    std::shared_ptr<UZQuickOcc_ViewCubeElement>            myLastDetected;
    bool                                                   myPressed;
    bool                                                   myDragged;
    QPoint                                                 myPressPosition;
    int                                                    myFontSize;
    std::shared_ptr<UZQuickOcc_ViewCubeTrihedron>          myTrihedron;
    std::array<std::shared_ptr<UZQuickOcc_ViewCubeSide>, 26> mySides;
    mutable std::recursive_mutex                           myMutex;
    QColor                                                 myColors[5];
    bool                                                   myHasColors;
};

} // namespace internal
} // namespace velto

Q_DECLARE_METATYPE (V3d_TypeOfOrientation)

#endif
