#ifndef _ModelAlgo_AnalyticalRecognizerParameters_HeaderFile
#define _ModelAlgo_AnalyticalRecognizerParameters_HeaderFile

#include <Base_Macro.hxx>

#include <memory>

namespace velto {

namespace internal {
class ModelAlgo_AnalyticalRecognizerParametersImpl;
}

//! Which geometry the analytical recognizer offers for recognition: face
//! surfaces, edge curves, and the curves of edges on faces. Copies share one
//! record, so a recognizer that received them sees later changes.
class VELTO_EXPORT ModelAlgo_AnalyticalRecognizerParameters
{
public:
    //! Everything is offered.
    ModelAlgo_AnalyticalRecognizerParameters();

    bool ProcessSurfaces() const;
    void SetProcessSurfaces (bool theValue);

    bool ProcessCurves() const;
    void SetProcessCurves (bool theValue);

    bool ProcessCurves2d() const;
    void SetProcessCurves2d (bool theValue);

private:
    std::shared_ptr<internal::ModelAlgo_AnalyticalRecognizerParametersImpl> myImpl;
};

} // namespace velto

#endif
