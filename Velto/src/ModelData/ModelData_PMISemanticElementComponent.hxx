#ifndef _ModelData_PMISemanticElementComponent_HeaderFile
#define _ModelData_PMISemanticElementComponent_HeaderFile

#include <Base_Handle.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelData_PMISemanticAttribute.hxx>

#include <cstdint>

namespace velto {

class ModelData_PMISemanticAttributeVisitor;
class ModelData_PMISemanticElementComponentVisitor;

namespace internal {
class ModelData_PMISemanticElementComponentImpl;
}

//! One meaning of a PMI item (a dimension, a geometric tolerance or a datum)
//! with its ordered semantic attributes. Abstract: the kinds derive from it,
//! and their constructors without arguments create the object.
class VELTO_EXPORT ModelData_PMISemanticElementComponent : public ModelData_BaseObject
{
public:
    //! The component's attributes in order, as positions taken when the
    //! iterator is made: the component must not change while it is used.
    class VELTO_EXPORT AttributeIterator
    {
    public:
        explicit AttributeIterator (const ModelData_PMISemanticElementComponent& theComponent);

        bool HasNext() const;

        //! The next attribute; only valid while HasNext() is true.
        ModelData_PMISemanticAttribute&       Next();
        const ModelData_PMISemanticAttribute& Next() const;

    private:
        internal::Base_Handle myImpl;
    };

    explicit ModelData_PMISemanticElementComponent (internal::ModelData_PMISemanticElementComponentImpl* theImpl);

    //! False for a null handle.
    bool HasAttributes() const;

    //! 0 for a null handle.
    uint64_t NumberOfAttributes() const;

    //! Appends the attribute (shared); a null attribute is ignored. The
    //! component must not be null (Standard_NullObject otherwise).
    void AddAttribute (const ModelData_PMISemanticAttribute& theAttribute);

    //! Visits each attribute once, in order; nested attributes are not entered.
    void Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) const;

    //! Calls the visitor's operation for the component's own kind, once.
    void Accept (ModelData_PMISemanticElementComponentVisitor& theVisitor) const;
};

} // namespace velto

#endif
