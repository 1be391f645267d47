/*
 * Keeps three independent on/off flags in a heap record; the getters and setters read and write it
 * directly, with no validation and no notification of a change.
 */
#include <ModelAlgo_AnalyticalRecognizerParameters.hxx>

namespace velto {

namespace internal {

class ModelAlgo_AnalyticalRecognizerParametersImpl
{
public:
    bool myProcessSurfaces = true;
    bool myProcessCurves   = true;
    bool myProcessCurves2d = true;
};

} // namespace internal

// Allocates a fresh record, so two default-constructed objects are independent and only copying or
// assigning ties them together. After B = A, B.SetProcessCurves (false) makes A.ProcessCurves()
// return false as well.
ModelAlgo_AnalyticalRecognizerParameters::ModelAlgo_AnalyticalRecognizerParameters()
    : myImpl (std::make_shared<internal::ModelAlgo_AnalyticalRecognizerParametersImpl>())
{
}

bool ModelAlgo_AnalyticalRecognizerParameters::ProcessSurfaces() const           { return myImpl->myProcessSurfaces; }
void ModelAlgo_AnalyticalRecognizerParameters::SetProcessSurfaces (bool theValue) { myImpl->myProcessSurfaces = theValue; }
bool ModelAlgo_AnalyticalRecognizerParameters::ProcessCurves() const             { return myImpl->myProcessCurves; }
void ModelAlgo_AnalyticalRecognizerParameters::SetProcessCurves (bool theValue)   { myImpl->myProcessCurves = theValue; }
bool ModelAlgo_AnalyticalRecognizerParameters::ProcessCurves2d() const           { return myImpl->myProcessCurves2d; }
void ModelAlgo_AnalyticalRecognizerParameters::SetProcessCurves2d (bool theValue) { myImpl->myProcessCurves2d = theValue; }

} // namespace velto
