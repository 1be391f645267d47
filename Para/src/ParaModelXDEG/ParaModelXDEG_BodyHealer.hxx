#ifndef _ParaModelXDEG_BodyHealer_HeaderFile
#define _ParaModelXDEG_BodyHealer_HeaderFile

#include <Base_Macro.hxx>

#include <BRepTools_ReShape.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
class Base_ProgressScope;

namespace internal {

class BODY;
class Base_GeneratorV2;

//! Heals a body converted from XT at the body's linear resolution. The faces
//! on closed surfaces that came without p-curves are first given p-curves
//! chained round their loops (ParaModelXDEG_PCurveBuilder); a face healing
//! still places on the wrong side of its loops has the body healed once
//! more with the loops' orientation kept, and faces left so are an error of
//! the body's.
class VELTO_EXPORT ParaModelXDEG_BodyHealer
{
public:
    //! Heals theShape, converted from theBody (theUnitCoef turns the body's
    //! units into the kernel's); theHistory receives the record of the
    //! replacements made. Healing that throws keeps theShape as converted,
    //! with a null theHistory and an ERROR in the log.
    static void Heal (const BODY&                             theBody,
                      double                                  theUnitCoef,
                      Base_ProgressScope&                     theScope,
                      Base_GeneratorV2&                       theGenerator,
                      TopoDS_Shape&                           theShape,
                      opencascade::handle<BRepTools_ReShape>& theHistory);
};

} // namespace internal
} // namespace velto

#endif
