#ifndef _ModelData_PMISemanticElementComponentVisitor_HeaderFile
#define _ModelData_PMISemanticElementComponentVisitor_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

class ModelData_PMIDimensionComponent;
class ModelData_PMIGeometricToleranceComponent;
class ModelData_PMIDatumComponent;

//! One operation per kind of semantic component.
class VELTO_EXPORT ModelData_PMISemanticElementComponentVisitor
{
public:
    virtual ~ModelData_PMISemanticElementComponentVisitor() {}

    virtual void operator() (const ModelData_PMIDimensionComponent& theComponent)          = 0;
    virtual void operator() (const ModelData_PMIGeometricToleranceComponent& theComponent) = 0;
    virtual void operator() (const ModelData_PMIDatumComponent& theComponent)              = 0;
};

//! Does nothing for every kind, so a visitor overrides only what it needs.
class VELTO_EXPORT ModelData_PMISemanticElementComponentVoidVisitor
    : public ModelData_PMISemanticElementComponentVisitor
{
public:
    void operator() (const ModelData_PMIDimensionComponent&) override {}
    void operator() (const ModelData_PMIGeometricToleranceComponent&) override {}
    void operator() (const ModelData_PMIDatumComponent&) override {}
};

} // namespace velto

#endif
