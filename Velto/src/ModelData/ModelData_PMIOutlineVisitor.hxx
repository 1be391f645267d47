#ifndef _ModelData_PMIOutlineVisitor_HeaderFile
#define _ModelData_PMIOutlineVisitor_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

class ModelData_PMIPolyOutline;
class ModelData_PMIPoly2dOutline;
class ModelData_PMICurveOutline;
class ModelData_PMICurve2dOutline;
class ModelData_PMICompositeOutline;

//! One operation per outline kind; a composite is entered when VisitEnter()
//! returns true, and left with VisitLeave() in every case.
class VELTO_EXPORT ModelData_PMIOutlineVisitor
{
public:
    virtual ~ModelData_PMIOutlineVisitor() {}

    virtual void operator() (const ModelData_PMIPolyOutline& theOutline)      = 0;
    virtual void operator() (const ModelData_PMIPoly2dOutline& theOutline)    = 0;
    virtual void operator() (const ModelData_PMICurveOutline& theOutline)     = 0;
    virtual void operator() (const ModelData_PMICurve2dOutline& theOutline)   = 0;
    virtual bool VisitEnter (const ModelData_PMICompositeOutline& theOutline) = 0;
    virtual void VisitLeave (const ModelData_PMICompositeOutline& theOutline) = 0;
};

//! Does nothing and enters every composite, so a visitor overrides only
//! what it needs.
class VELTO_EXPORT ModelData_PMIOutlineVoidVisitor : public ModelData_PMIOutlineVisitor
{
public:
    void operator() (const ModelData_PMIPolyOutline&) override {}
    void operator() (const ModelData_PMIPoly2dOutline&) override {}
    void operator() (const ModelData_PMICurveOutline&) override {}
    void operator() (const ModelData_PMICurve2dOutline&) override {}
    bool VisitEnter (const ModelData_PMICompositeOutline&) override { return true; }
    void VisitLeave (const ModelData_PMICompositeOutline&) override {}
};

} // namespace velto

#endif
