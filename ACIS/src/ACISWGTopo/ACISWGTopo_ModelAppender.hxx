#ifndef _ACISWGTopo_ModelAppender_HeaderFile
#define _ACISWGTopo_ModelAppender_HeaderFile

#include <ACISBase_CombinedEntityVisitor.hxx>

#include <Standard_Handle.hxx>

#include <memory>

namespace velto {
namespace internal {

class ACISBase_Entity;
class ACISBase_Model;

//! Appends every entity it visits to the model, numbered in visiting order,
//! and registers the shared inline objects of spline surfaces,
//! intersection curves and pcurves. Bodies are in the model already.
class VELTO_EXPORT ACISWGTopo_ModelAppender : public ACISBase_CombinedEntityVisitor
{
public:
    explicit ACISWGTopo_ModelAppender (const std::shared_ptr<ACISBase_Model>& theModel) : myModel (theModel) {}

    //! Appends theEntity at the end of the model.
    static void Append (ACISBase_Model& theModel, const opencascade::handle<ACISBase_Entity>& theEntity);

    bool VisitEnter (const ACISTopo_Body& theEntity) override;
    void operator() (const ACISGeom_IntCurve& theEntity) override;
    void operator() (const ACISGeom_PCurve& theEntity) override;
    void operator() (const ACISGeom_Spline& theEntity) override;

    bool DoVisit (const ACISBase_Entity& theEntity) override;
    using ACISBase_CombinedEntityVisitor::DoVisit;

private:
    std::shared_ptr<ACISBase_Model> myModel;
};

} // namespace internal
} // namespace velto

#endif
