#include <ModelData_Conic2d.hxx>

#include <ElCLib.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Parabola.hxx>

#include <cfloat>

#include <new>

namespace velto {

ModelData_Conic2d::ModelData_Conic2d (const opencascade::handle<Geom2d_Conic>& theGeom, ModelData_CurveType theType)
    : ModelData_Curve2d (theGeom, theType)
{
}

const ModelData_Axis2Placement2d& ModelData_Conic2d::Position() const
{
    return reinterpret_cast<const ModelData_Axis2Placement2d&> (Handle (Geom2d_Conic)::DownCast (myImpl.myGeom)->Position());
}

double ModelData_Conic2d::Parameter (const ModelData_Point2d& thePoint) const
{
    const gp_Ax22d& aPos = Handle (Geom2d_Conic)::DownCast (myImpl.myGeom)->Position();
    switch (myImpl.myType) {
        case ModelData_CT_Circle:
            return ElCLib::CircleParameter (aPos, thePoint);
        case ModelData_CT_Ellipse: {
            const Handle (Geom2d_Ellipse) anE = Handle (Geom2d_Ellipse)::DownCast (myImpl.myGeom);
            return ElCLib::EllipseParameter (aPos, anE->MajorRadius(), anE->MinorRadius(), thePoint);
        }
        case ModelData_CT_Hyperbola: {
            const Handle (Geom2d_Hyperbola) aH = Handle (Geom2d_Hyperbola)::DownCast (myImpl.myGeom);
            return ElCLib::HyperbolaParameter (aPos, aH->MajorRadius(), aH->MinorRadius(), thePoint);
        }
        case ModelData_CT_Parabola:
            return ElCLib::ParabolaParameter (aPos, thePoint);
        default:
            return DBL_MAX;
    }
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_Conic2d::operator const opencascade::handle<Geom2d_Conic>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom2d_Conic>*> (&myImpl.myGeom));
}

} // namespace velto
