#ifndef _AlgoMesh_FaceBudget_HeaderFile
#define _AlgoMesh_FaceBudget_HeaderFile

#include <Base_Macro.hxx>
#include <Base_ProgressStatus.hxx>

#include <chrono>
#include <cstdint>

namespace velto {
namespace internal {

//! The time the face mesher may spend on one face, or on the samples of one
//! edge, the budget shape repair keeps per face ("VELTO_SHAPEHEALING_FACEBUDGET",
//! 10 s): geometry that no modeller wrote (an edge curve reaching 1e42 mm, a
//! boundary that winds without end) would otherwise hold the export for
//! minutes and gigabytes, where the face is better left out of the mesh.
//! A budget is kept on the thread that makes it, while it lives; the
//! mesher's loops, and the kernel's curve sampling through a curve that
//! polls, call Poll, which throws Spent once the time is up. Spent is no
//! failure of the geometry: a stage that catches every failure to try again
//! lets it pass. Given a status, the budget is also spent once the status
//! is cancelled: one face of thousands of edges takes seconds, and a
//! cancelled mesh is thrown away.
class VELTO_EXPORT AlgoMesh_FaceBudget
{
public:
    typedef std::chrono::steady_clock Clock;

    //! What Poll throws past the budget.
    struct Spent
    {};

    //! The seconds of the setting; 10 when it holds none or a negative one.
    static double DefaultSeconds();

    //! Starts theSeconds for the calling thread, theSpent of them already
    //! used (by an earlier stage of the same face). A NaN or infinite budget
    //! is none.
    explicit AlgoMesh_FaceBudget (double theSeconds, double theSpent = 0., const Base_ProgressStatus* theStatus = nullptr);

    //! Restores the budget the thread had before.
    ~AlgoMesh_FaceBudget();

    AlgoMesh_FaceBudget (const AlgoMesh_FaceBudget&)            = delete;
    AlgoMesh_FaceBudget& operator= (const AlgoMesh_FaceBudget&) = delete;

    //! The seconds used so far, theSpent included.
    double Seconds() const;

    //! Throws Spent when the calling thread's budget is up or its status
    //! cancelled; the clock is read on every 64th call only (a call costs an
    //! increment), the status on every 256th call of the budget's own: a
    //! small face never asks it, asked between faces.
    static void Poll();

private:
    const AlgoMesh_FaceBudget* myPrevious;
    Clock::time_point          myEnd;
    Clock::time_point          myStart;
    double                     mySpent;
    const Base_ProgressStatus* myStatus;
    mutable uint32_t           myPolls;
    bool                       myIsBounded;
};

} // namespace internal
} // namespace velto

#endif
