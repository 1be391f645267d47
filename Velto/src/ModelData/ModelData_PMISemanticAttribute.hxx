#ifndef _ModelData_PMISemanticAttribute_HeaderFile
#define _ModelData_PMISemanticAttribute_HeaderFile

#include <ModelData_BaseObject.hxx>

namespace velto {

class ModelData_PMISemanticAttributeVisitor;

namespace internal {
class ModelData_PMISemanticAttributeImpl;
}

//! A qualification of a PMI semantic component (modifier, bounds, datum
//! reference, unit, ...). Abstract: the thirteen kinds derive from it, and
//! their constructors without arguments create the object.
class VELTO_EXPORT ModelData_PMISemanticAttribute : public ModelData_BaseObject
{
public:
    explicit ModelData_PMISemanticAttribute (internal::ModelData_PMISemanticAttributeImpl* theImpl);

    //! Calls the visitor's operation for the attribute's own kind, once.
    //! The handle must not be null (Standard_NullObject otherwise).
    void Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) const;
};

} // namespace velto

#endif
