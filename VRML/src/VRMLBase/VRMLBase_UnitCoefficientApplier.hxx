#ifndef _VRMLBase_UnitCoefficientApplier_HeaderFile
#define _VRMLBase_UnitCoefficientApplier_HeaderFile

#include <Base_Macro.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DShape_Shape.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

//! Multiplies every length of a read scene by the reader's coefficient
//! (millimetres per file unit), in place: transform centres and
//! translations, primitive sizes and the points of face, line and point
//! sets. What DEF/USE shares is scaled once.
class VELTO_EXPORT VRMLBase_UnitCoefficientApplier
{
public:
    explicit VRMLBase_UnitCoefficientApplier (float theCoefficient) : myCoefficient (theCoefficient) {}

    void Apply (const opencascade::handle<X3DGrouping_Transform>& theTransform);
    void Apply (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theGroup);
    void Apply (const opencascade::handle<X3DShape_Shape>& theShape);
    void Apply (const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry);

    //! True when the object was not met before in this run.
    bool AddToShared (const opencascade::handle<Standard_Transient>& theObject);

private:
    float myCoefficient;
    std::unordered_map<const Standard_Transient*, opencascade::handle<Standard_Transient>> myVisited;
};

} // namespace internal
} // namespace velto

#endif
