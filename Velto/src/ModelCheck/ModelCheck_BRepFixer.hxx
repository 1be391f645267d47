#ifndef _ModelCheck_BRepFixer_HeaderFile
#define _ModelCheck_BRepFixer_HeaderFile

#include <Base_Macro.hxx>

#include <memory>

namespace velto {

class ModelData_BRepRepresentation;
class ModelData_Shape;

namespace internal {
class ModelCheck_BRepFixerImpl;
}

//! Heals shapes the checker reports, with the kit's shape healing.
class VELTO_EXPORT ModelCheck_BRepFixer
{
public:
    ModelCheck_BRepFixer();

    //! Replaces the shape with its healed form; false for a null shape
    //! (nothing changes). Errors of the healing propagate, the shape then
    //! unchanged.
    bool Fix (ModelData_Shape& theShape);

    //! Heals the representation's bodies in place; false for a null one.
    bool Fix (ModelData_BRepRepresentation& theRepresentation);

private:
    std::shared_ptr<internal::ModelCheck_BRepFixerImpl> myImpl;
};

} // namespace velto

#endif
