#ifndef _ModelAlgo_BSplineConverterParameters_HeaderFile
#define _ModelAlgo_BSplineConverterParameters_HeaderFile

#include <Base_Macro.hxx>

#include <memory>

namespace velto {

namespace internal {
class ModelAlgo_BSplineConverterParametersImpl;
}

//! The limits of the B-spline conversion: largest degree and number of
//! spans, the approximation tolerance, which limit wins, and which kinds of
//! geometry are converted. Copies share one record, so a converter that
//! received them sees later changes.
class VELTO_EXPORT ModelAlgo_BSplineConverterParameters
{
public:
    //! Which limit is kept when both cannot be met: with Degree the number
    //! of spans grows, with NumberOfSpans the degree.
    enum PriorityConstraintType
    {
        NumberOfSpans = 0,
        Degree        = 1
    };

    //! Degree 9, 10000 spans, tolerance 1e-6, Degree first, everything
    //! converted.
    ModelAlgo_BSplineConverterParameters();

    int  MaxDegree() const;
    int& MaxDegree();
    void SetMaxDegree (int theValue);

    int  MaxNumOfSpans() const;
    int& MaxNumOfSpans();
    void SetMaxNumOfSpans (int theValue);

    double  MaxTolerance() const;
    double& MaxTolerance();
    void    SetMaxTolerance (double theValue);

    PriorityConstraintType  PriorityConstraint() const;
    PriorityConstraintType& PriorityConstraint();
    void                    SetPriorityConstraint (PriorityConstraintType theValue);

    bool  ProcessSurfaces() const;
    bool& ProcessSurfaces();
    void  SetProcessSurfaces (bool theValue);

    bool  ProcessCurves() const;
    bool& ProcessCurves();
    void  SetProcessCurves (bool theValue);

    bool  ProcessCurves2d() const;
    bool& ProcessCurves2d();
    void  SetProcessCurves2d (bool theValue);

private:
    std::shared_ptr<internal::ModelAlgo_BSplineConverterParametersImpl> myImpl;
};

} // namespace velto

#endif
