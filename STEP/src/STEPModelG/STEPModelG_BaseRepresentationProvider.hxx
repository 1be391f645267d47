#ifndef _STEPModelG_BaseRepresentationProvider_HeaderFile
#define _STEPModelG_BaseRepresentationProvider_HeaderFile

#include <STEPModelG_BodiesExtractor.hxx>

#include <memory>

namespace velto {
namespace internal {

class ModelData_ModelImpl;
class STEPModelG_StructuredModel;
class STEP_ReaderParametersImpl;

//! What the lazy B-rep and polygonal providers of a part share: the bodies
//! to convert and where their attributes come from.
class STEPModelG_BaseRepresentationProvider
{
public:
    STEPModelG_BaseRepresentationProvider (ModelData_ModelImpl&                               theModel,
                                           const std::shared_ptr<STEPModelG_StructuredModel>& theStructuredModel,
                                           const std::shared_ptr<STEP_ReaderParametersImpl>&  theParameters)
        : myApplyBodyColors (true), myModel (theModel), myStructuredModel (theStructuredModel), myParameters (theParameters) {}

    STEPModelG_BodiesExtractor::BodyList        myBodies;
    bool                                        myApplyBodyColors;
    ModelData_ModelImpl&                        myModel;
    std::shared_ptr<STEPModelG_StructuredModel> myStructuredModel;
    std::shared_ptr<STEP_ReaderParametersImpl>  myParameters;
};

} // namespace internal
} // namespace velto

#endif
