#ifndef _AlgoMath_NewtonRaphsonSolver_HeaderFile
#define _AlgoMath_NewtonRaphsonSolver_HeaderFile

#include <AlgoGeom_SupSupFunc.hxx>
#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! Plain Newton iteration, full steps solved by LU with partial pivoting,
//! over a two-support system of at most six unknowns. Nothing is allocated.
class VELTO_EXPORT AlgoMath_NewtonRaphsonSolver
{
public:
    typedef AlgoGeom_SupSupFunc::VectorType VectorType;
    typedef AlgoGeom_SupSupFunc::MatrixType MatrixType;

    enum Status
    {
        StatusNone      = 0, //!< ran to its count, or converged
        StatusSingular  = 1, //!< a singular Jacobian or a non-finite step
        StatusEvalError = 2  //!< the system could not be evaluated
    };

    AlgoMath_NewtonRaphsonSolver();

    //! One tolerance per unknown. With it, the iteration stops (done) once
    //! every step is within its tolerance; without it, it runs its count.
    void SetTolerance (const VectorType& theTolerance);

    //! Iterates from theStart at most theNbIterations times. theLower and
    //! theUpper are accepted for the callers' interface and not used. On a
    //! singular or non-finite step the solution keeps the last finite
    //! iterate and the status says so.
    void Perform (AlgoGeom_SupSupFunc& theFunction, const VectorType& theStart, const VectorType& theLower,
                  const VectorType& theUpper, unsigned int theNbIterations);

    int               GetStatus() const { return myStatus; }
    bool              IsDone() const { return myIsDone; }
    const VectorType& Solution() const { return mySolution; }
    const VectorType& Tolerance() const { return myTolerance; }

private:
    int        myStatus;
    bool       myIsDone;
    VectorType mySolution;
    VectorType myTolerance;
};

} // namespace internal
} // namespace velto

#endif
