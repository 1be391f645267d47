#ifndef _UZQuickOcc_ClipPlane_HeaderFile
#define _UZQuickOcc_ClipPlane_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <AIS_InteractiveObject.hxx>
#include <Graphic3d_ClipPlane.hxx>
#include <gp_Pln.hxx>

#include <QVector3D>

namespace velto {
class UZQuickOcc_BoundingBox;

namespace internal {

//! One section plane of a view: the kernel's capping clip plane with the
//! hatch texture, and a tinted face marking where it cuts the model's box.
//! Copies share the kernel objects. Render side only.
class UZQUICK_EXPORT UZQuickOcc_ClipPlane
{
public:
    static UZQuickOcc_ClipPlane CreateClipPlane (int theIndex, const gp_Pln& thePlane, const QVector3D& theMin, const QVector3D& theMax);
    static UZQuickOcc_ClipPlane CreateClipPlane (int theIndex, const gp_Pln& thePlane, const UZQuickOcc_BoundingBox& theBox);

    //! A new plane: the face is moved when the plane only slid along its
    //! normal (or turned by at most 1e-3 rad), rebuilt otherwise.
    void update (const gp_Pln& thePlane, const QVector3D& theMin, const QVector3D& theMax);
    void update (const gp_Pln& thePlane, const UZQuickOcc_BoundingBox& theBox);

    //! The same plane in a new box: the face is always rebuilt.
    void update (const QVector3D& theMin, const QVector3D& theMax);
    void update (const UZQuickOcc_BoundingBox& theBox);

    static void SetCappingTextureScale (const Handle(Graphic3d_ClipPlane)& thePlane, const QVector3D& theMin, const QVector3D& theMax);

    //! The rectangle in the plane's axes that bounds its section of the box;
    //! null when the plane does not cut the box in an area.
    static Handle(AIS_InteractiveObject) BuildSectionFace (const gp_Pln& thePlane, const QVector3D& theMin, const QVector3D& theMax);

    Handle(AIS_InteractiveObject) myObject;
    Handle(Graphic3d_ClipPlane)   myClipPlane;
    int                           myIndex = 0;
};

} // namespace internal
} // namespace velto

#endif
