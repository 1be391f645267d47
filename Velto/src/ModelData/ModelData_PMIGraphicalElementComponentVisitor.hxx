#ifndef _ModelData_PMIGraphicalElementComponentVisitor_HeaderFile
#define _ModelData_PMIGraphicalElementComponentVisitor_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

class ModelData_PMIOutlinedComponent;
class ModelData_PMITextComponent;
class ModelData_PMITriangulatedComponent;

//! One operation per kind of graphical component.
class VELTO_EXPORT ModelData_PMIGraphicalElementComponentVisitor
{
public:
    virtual ~ModelData_PMIGraphicalElementComponentVisitor() {}

    virtual void operator() (const ModelData_PMIOutlinedComponent& theComponent)     = 0;
    virtual void operator() (const ModelData_PMITextComponent& theComponent)         = 0;
    virtual void operator() (const ModelData_PMITriangulatedComponent& theComponent) = 0;
};

//! Does nothing for every kind, so a visitor overrides only what it needs.
class VELTO_EXPORT ModelData_PMIGraphicalElementComponentVoidVisitor
    : public ModelData_PMIGraphicalElementComponentVisitor
{
public:
    void operator() (const ModelData_PMIOutlinedComponent&) override {}
    void operator() (const ModelData_PMITextComponent&) override {}
    void operator() (const ModelData_PMITriangulatedComponent&) override {}
};

} // namespace velto

#endif
