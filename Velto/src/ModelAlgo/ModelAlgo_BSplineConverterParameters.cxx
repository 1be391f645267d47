/*
 * Gives access to the limits and switches of the B-spline conversion, all held in one record
 * behind a shared pointer. The class declares no copy operations, so a copy points to the same
 * record and a change through either is seen by both. Values are stored as given and are read when
 * a shape is converted.
 */
#include <ModelAlgo_BSplineConverterParameters.hxx>
#include <ModelAlgo_BSplineConverterParametersImpl.hxx>

namespace velto {

ModelAlgo_BSplineConverterParameters::ModelAlgo_BSplineConverterParameters()
    : myImpl (std::make_shared<internal::ModelAlgo_BSplineConverterParametersImpl>())
{
}

int ModelAlgo_BSplineConverterParameters::MaxDegree() const { return myImpl->myMaxDegree; }
// A non-const object selects this overload even for reading. The reference stays valid as long as
// some copy still holds the record.
int& ModelAlgo_BSplineConverterParameters::MaxDegree() { return myImpl->myMaxDegree; }
void ModelAlgo_BSplineConverterParameters::SetMaxDegree (int theValue) { myImpl->myMaxDegree = theValue; }

// With Degree priority this limit yields: the degree stays within its maximum and the spans may
// exceed theirs.
int ModelAlgo_BSplineConverterParameters::MaxNumOfSpans() const { return myImpl->myMaxNumOfSpans; }
int& ModelAlgo_BSplineConverterParameters::MaxNumOfSpans() { return myImpl->myMaxNumOfSpans; }
void ModelAlgo_BSplineConverterParameters::SetMaxNumOfSpans (int theValue) { myImpl->myMaxNumOfSpans = theValue; }

double ModelAlgo_BSplineConverterParameters::MaxTolerance() const { return myImpl->myMaxTolerance; }
double& ModelAlgo_BSplineConverterParameters::MaxTolerance() { return myImpl->myMaxTolerance; }
// Applies to the 3D approximation; the converter uses a fixed tolerance for 2D curves.
void ModelAlgo_BSplineConverterParameters::SetMaxTolerance (double theValue) { myImpl->myMaxTolerance = theValue; }

ModelAlgo_BSplineConverterParameters::PriorityConstraintType ModelAlgo_BSplineConverterParameters::PriorityConstraint() const { return myImpl->myPriorityConstraint; }
ModelAlgo_BSplineConverterParameters::PriorityConstraintType& ModelAlgo_BSplineConverterParameters::PriorityConstraint() { return myImpl->myPriorityConstraint; }
// The converter only tests for Degree, and any other value gives the number of spans priority.
void ModelAlgo_BSplineConverterParameters::SetPriorityConstraint (ModelAlgo_BSplineConverterParameters::PriorityConstraintType theValue) { myImpl->myPriorityConstraint = theValue; }

bool ModelAlgo_BSplineConverterParameters::ProcessSurfaces() const { return myImpl->myProcessSurfaces; }
bool& ModelAlgo_BSplineConverterParameters::ProcessSurfaces() { return myImpl->myProcessSurfaces; }
void ModelAlgo_BSplineConverterParameters::SetProcessSurfaces (bool theValue) { myImpl->myProcessSurfaces = theValue; }

bool ModelAlgo_BSplineConverterParameters::ProcessCurves() const { return myImpl->myProcessCurves; }
bool& ModelAlgo_BSplineConverterParameters::ProcessCurves() { return myImpl->myProcessCurves; }
// Covers 3D curves, offset curves included; curves on faces follow ProcessCurves2d.
void ModelAlgo_BSplineConverterParameters::SetProcessCurves (bool theValue) { myImpl->myProcessCurves = theValue; }

bool ModelAlgo_BSplineConverterParameters::ProcessCurves2d() const { return myImpl->myProcessCurves2d; }
bool& ModelAlgo_BSplineConverterParameters::ProcessCurves2d() { return myImpl->myProcessCurves2d; }
void ModelAlgo_BSplineConverterParameters::SetProcessCurves2d (bool theValue) { myImpl->myProcessCurves2d = theValue; }

} // namespace velto
