/*
 * Stores the components of a semantic element in order and offers them both to visitors and, by
 * reference, to iterators that keep positions in the vector.
 */
#ifndef _ModelData_PMISemanticElementImpl_HeaderFile
#define _ModelData_PMISemanticElementImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_PMISemanticElementComponent.hxx>

#include <vector>

namespace velto {

class ModelData_PMISemanticElementComponentVisitor;

namespace internal {

class VELTO_EXPORT ModelData_PMISemanticElementImpl : public ModelData_BaseObjectImpl
{
public:
    typedef std::vector<ModelData_PMISemanticElementComponent,
                        Base_Allocator<ModelData_PMISemanticElementComponent> >
        ComponentVector;

    ModelData_PMISemanticElementImpl() {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;

    // Stores the handle as given, without a null test; ModelData_PMISemanticElement::AddComponent
    // filters null components before calling this.
    void AddComponent (const ModelData_PMISemanticElementComponent& theComponent);

    //! Visits the components from index 0 to the count read at the start.
    void Accept (ModelData_PMISemanticElementComponentVisitor& theVisitor) const;

    // Writable because the iterators hand out non-const references to the stored handles.
    ComponentVector&       Components()       { return myComponents; }
    const ComponentVector& Components() const { return myComponents; }

private:
    ComponentVector myComponents;
};

} // namespace internal
} // namespace velto

#endif
