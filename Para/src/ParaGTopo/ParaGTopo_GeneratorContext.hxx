#ifndef _ParaGTopo_GeneratorContext_HeaderFile
#define _ParaGTopo_GeneratorContext_HeaderFile

#include <Algo_BSplineCurveProcessor.hxx>
#include <Algo_BSplineSurfaceProcessor.hxx>
#include <Algo_SimplifySurfaceProcessor.hxx>
#include <Base_GeneratorContext.hxx>
#include <Para_ReaderParameters.hxx>

#include <memory>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class ParaBase_Model;

//! What every driver of one reader generator reads: the XT model (kept
//! alive for the conversion), the processors that turn lines and conics,
//! and offset surfaces, into B-splines, the surface simplifier and the
//! reader's parameters. Read-only during conversion.
class VELTO_EXPORT ParaGTopo_GeneratorContext : public Base_GeneratorContext
{
public:
    explicit ParaGTopo_GeneratorContext (const Para_ReaderParameters& theParameters);
    ~ParaGTopo_GeneratorContext() override;

    std::shared_ptr<ParaBase_Model>                     myModel;
    opencascade::handle<Algo_BSplineCurveProcessor>     myBSplineCurveProcessor;
    opencascade::handle<Algo_BSplineSurfaceProcessor>   myBSplineSurfaceProcessor;
    opencascade::handle<Algo_SimplifySurfaceProcessor>  mySimplifySurfaceProcessor;
    Para_ReaderParameters                               myParameters;

    //! "XT node N (TYPE)", and what its failure loses by its kind ("the face
    //! is lost").
    Subject TransientSubject (const Standard_Transient& theSource) const override;

    //! The context of a reader generator; throws when it has another one.
    static const ParaGTopo_GeneratorContext& Of (const Base_GeneratorV2& theGenerator);
};

} // namespace internal
} // namespace velto

#endif
