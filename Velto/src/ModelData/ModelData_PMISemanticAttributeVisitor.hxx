/*
 * Lets code act on a semantic attribute by its concrete kind without casts. An attribute's Accept
 * ends in one of these overloaded operators, chosen by the static type of the handle that the
 * implementation passes. The first class makes each kind mandatory, while the second supplies
 * empty bodies to derive from when just some kinds matter.
 */
#ifndef _ModelData_PMISemanticAttributeVisitor_HeaderFile
#define _ModelData_PMISemanticAttributeVisitor_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

// Forward declarations are enough here because the operators take references; a visitor that reads
// an attribute needs that kind's full definition.
class ModelData_PMIModifierAttribute;
class ModelData_PMIModifierWithValueAttribute;
class ModelData_PMIQualifierAttribute;
class ModelData_PMIPlusMinusBoundsAttribute;
class ModelData_PMIRangeAttribute;
class ModelData_PMILimitsAndFitsAttribute;
class ModelData_PMIDatumTargetAttribute;
class ModelData_PMIDatumRefAttribute;
class ModelData_PMIDatumRefCompartmentAttribute;
class ModelData_PMIMaximumValueAttribute;
class ModelData_PMIDisplacementAttribute;
class ModelData_PMILengthUnitAttribute;
class ModelData_PMIAngleUnitAttribute;

//! One operation per kind of semantic attribute. A modifier with value goes
//! to its own operation, not to the modifier's.
class VELTO_EXPORT ModelData_PMISemanticAttributeVisitor
{
public:
    // Virtual so that deleting a visitor through a pointer to this base runs the derived
    // destructor.
    virtual ~ModelData_PMISemanticAttributeVisitor() {}

    // Pure, so a new kind added here makes direct subclasses abstract until they handle it, and
    // the void visitor below then needs an empty body too.
    virtual void operator() (const ModelData_PMIModifierAttribute& theAttribute) = 0;
    virtual void operator() (const ModelData_PMIModifierWithValueAttribute& theAttribute) = 0;
    virtual void operator() (const ModelData_PMIQualifierAttribute& theAttribute) = 0;
    virtual void operator() (const ModelData_PMIPlusMinusBoundsAttribute& theAttribute) = 0;
    virtual void operator() (const ModelData_PMIRangeAttribute& theAttribute) = 0;
    virtual void operator() (const ModelData_PMILimitsAndFitsAttribute& theAttribute) = 0;
    virtual void operator() (const ModelData_PMIDatumTargetAttribute& theAttribute) = 0;
    virtual void operator() (const ModelData_PMIDatumRefAttribute& theAttribute) = 0;
    virtual void operator() (const ModelData_PMIDatumRefCompartmentAttribute& theAttribute) = 0;
    virtual void operator() (const ModelData_PMIMaximumValueAttribute& theAttribute) = 0;
    virtual void operator() (const ModelData_PMIDisplacementAttribute& theAttribute) = 0;
    virtual void operator() (const ModelData_PMILengthUnitAttribute& theAttribute) = 0;
    virtual void operator() (const ModelData_PMIAngleUnitAttribute& theAttribute) = 0;
};

//! Does nothing for every kind, so a visitor overrides only what it needs.
class VELTO_EXPORT ModelData_PMISemanticAttributeVoidVisitor : public ModelData_PMISemanticAttributeVisitor
{
public:
    // In a subclass, declaring one operator() hides the other inherited overloads for calls made
    // on the subclass type itself. Calls through a ModelData_PMISemanticAttributeVisitor reference
    // still see the full set.
    void operator() (const ModelData_PMIModifierAttribute&) override {}
    void operator() (const ModelData_PMIModifierWithValueAttribute&) override {}
    void operator() (const ModelData_PMIQualifierAttribute&) override {}
    void operator() (const ModelData_PMIPlusMinusBoundsAttribute&) override {}
    void operator() (const ModelData_PMIRangeAttribute&) override {}
    void operator() (const ModelData_PMILimitsAndFitsAttribute&) override {}
    void operator() (const ModelData_PMIDatumTargetAttribute&) override {}
    void operator() (const ModelData_PMIDatumRefAttribute&) override {}
    void operator() (const ModelData_PMIDatumRefCompartmentAttribute&) override {}
    void operator() (const ModelData_PMIMaximumValueAttribute&) override {}
    void operator() (const ModelData_PMIDisplacementAttribute&) override {}
    void operator() (const ModelData_PMILengthUnitAttribute&) override {}
    void operator() (const ModelData_PMIAngleUnitAttribute&) override {}
};

} // namespace velto

#endif
