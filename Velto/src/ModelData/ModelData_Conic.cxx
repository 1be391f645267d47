#include <ModelData_Conic.hxx>

#include <ElCLib.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Parabola.hxx>

#include <cfloat>

#include <new>

namespace velto {

ModelData_Conic::ModelData_Conic (const opencascade::handle<Geom_Conic>& theGeom, ModelData_CurveType theType)
    : ModelData_Curve (theGeom, theType)
{
}

const ModelData_Axis2Placement& ModelData_Conic::Position() const
{
    return reinterpret_cast<const ModelData_Axis2Placement&> (Handle (Geom_Conic)::DownCast (myImpl.myGeom)->Position());
}

double ModelData_Conic::Parameter (const ModelData_Point& thePoint) const
{
    const gp_Ax2& aPos = Handle (Geom_Conic)::DownCast (myImpl.myGeom)->Position();
    switch (myImpl.myType) {
        case ModelData_CT_Circle:
            return ElCLib::CircleParameter (aPos, thePoint);
        case ModelData_CT_Ellipse: {
            const Handle (Geom_Ellipse) anE = Handle (Geom_Ellipse)::DownCast (myImpl.myGeom);
            return ElCLib::EllipseParameter (aPos, anE->MajorRadius(), anE->MinorRadius(), thePoint);
        }
        case ModelData_CT_Hyperbola: {
            const Handle (Geom_Hyperbola) aH = Handle (Geom_Hyperbola)::DownCast (myImpl.myGeom);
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
ModelData_Conic::operator const opencascade::handle<Geom_Conic>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_Conic>*> (&myImpl.myGeom));
}

} // namespace velto
