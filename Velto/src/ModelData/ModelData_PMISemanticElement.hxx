#ifndef _ModelData_PMISemanticElement_HeaderFile
#define _ModelData_PMISemanticElement_HeaderFile

#include <Base_Handle.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelData_PMISemanticElementComponent.hxx>

#include <cstdint>

namespace velto {

class ModelData_PMISemanticElementComponentVisitor;

namespace internal {
class ModelData_PMISemanticElementImpl;
}

//! What a PMI item means, apart from how it is drawn: an ordered list of
//! dimension, tolerance and datum components.
class VELTO_EXPORT ModelData_PMISemanticElement : public ModelData_BaseObject
{
public:
    //! The components in order, as positions taken when the iterator is
    //! made: the element must not change while it is used.
    class VELTO_EXPORT ComponentIterator
    {
    public:
        explicit ComponentIterator (const ModelData_PMISemanticElement& theElement);

        bool HasNext() const;

        //! The next component; only valid while HasNext() is true.
        ModelData_PMISemanticElementComponent&       Next();
        const ModelData_PMISemanticElementComponent& Next() const;

    private:
        internal::Base_Handle myImpl;
    };

    //! A null handle.
    ModelData_PMISemanticElement() {}

    //! A new element without components.
    explicit ModelData_PMISemanticElement (ModelData_BaseObject::initialized);

    explicit ModelData_PMISemanticElement (internal::ModelData_PMISemanticElementImpl* theImpl);

    //! True for a null handle or an element without components.
    bool IsEmpty() const;

    //! 0 for a null handle.
    uint64_t NumberOfComponents() const;

    //! Appends the component (shared); a null component is ignored, and the
    //! element is created on a null handle.
    void AddComponent (const ModelData_PMISemanticElementComponent& theComponent);

    //! Visits each component once, in order; a null element visits nothing.
    void Accept (ModelData_PMISemanticElementComponentVisitor& theVisitor) const;

    static int GetTypeId();
};

} // namespace velto

#endif
