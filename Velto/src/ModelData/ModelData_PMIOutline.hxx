#ifndef _ModelData_PMIOutline_HeaderFile
#define _ModelData_PMIOutline_HeaderFile

#include <Base_PublicObject.hxx>

namespace velto {

class ModelData_PMIOutlineVisitor;

namespace internal {
class ModelData_PMIOutlineImpl;
}

//! The line geometry of a PMI drawing: polylines or curves, in 3D or in the
//! 2D coordinates of the annotation plane, possibly grouped. Copies share
//! the outline; a default-constructed outline is null.
class VELTO_EXPORT ModelData_PMIOutline : public Base_PublicObject
{
public:
    ModelData_PMIOutline() {}

    explicit ModelData_PMIOutline (const internal::ModelData_PMIOutlineImpl* theImpl);

    //! Calls the visitor's operation for the outline's kind (a composite
    //! enters its children when VisitEnter() agrees). The outline must not be
    //! null (Standard_NullObject otherwise).
    void Accept (ModelData_PMIOutlineVisitor& theVisitor) const;

protected:
    internal::ModelData_PMIOutlineImpl* OutlineImpl() const;
};

} // namespace velto

#endif
