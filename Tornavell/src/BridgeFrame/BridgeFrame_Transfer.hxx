#ifndef _BridgeFrame_Transfer_HeaderFile
#define _BridgeFrame_Transfer_HeaderFile

#include <BridgeFrame_Path.hxx>

#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelData_Model.hxx>

#include <QString>

#include <memory>

namespace velto {

//! The two steps of every importer and exporter: ReadFile then Transfer into
//! the model, or Transfer of the model then WriteFile, each only when the
//! step before succeeded. The reader or writer reports into the caller's
//! status (its cancellation included). Progress scopes, when a plug-in
//! opens them: an outer one taking all that remains of the status, and in it
//! one per step with the plug-in's weights.
class BridgeFrame_Transfer
{
public:
    //! How a plug-in divides its progress.
    struct Weights
    {
        enum Mode
        {
            NoScope,   //!< the reader's or writer's own scopes only
            OuterOnly, //!< one scope around both steps
            Weighted   //!< an outer scope and one child per step
        };

        Mode  myMode   = NoScope;
        float myFirst  = 0.f; //!< reading, or converting for a writer
        float mySecond = 0.f; //!< transferring into the model, or writing

        static Weights None() { return Weights(); }
        static Weights Outer() { return { OuterOnly, 0.f, 0.f }; }
        static Weights Of (float theFirst, float theSecond) { return { Weighted, theFirst, theSecond }; }
    };

    //! theReader's parameters are set by the caller.
    template <typename Reader>
    static bool Import (Reader& theReader, const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theStatus,
                        const Weights& theWeights)
    {
        theReader.ProgressStatus() = theStatus;
        return Run (theStatus, theWeights, [&]() { return theReader.ReadFile (BridgeFrame_Path (thePath)); },
                    [&]() { return theReader.Transfer (theModel); });
    }

    //! theWriter's parameters are set by the caller.
    template <typename Writer>
    static bool Export (Writer& theWriter, const QString& thePath, const ModelData_Model& theModel, Base_ProgressStatus& theStatus,
                        const Weights& theWeights)
    {
        theWriter.ProgressStatus() = theStatus;
        return Run (theStatus, theWeights, [&]() { return theWriter.Transfer (theModel); },
                    [&]() { return theWriter.WriteFile (BridgeFrame_Path (thePath)); });
    }

private:
    template <typename First, typename Second>
    static bool Run (Base_ProgressStatus& theStatus, const Weights& theWeights, First theFirst, Second theSecond)
    {
        if (theWeights.myMode == Weights::NoScope) {
            return theFirst() && theSecond();
        }
        Base_ProgressScope anOuter (theStatus, -1.f);
        if (theWeights.myMode == Weights::OuterOnly) {
            return theFirst() && theSecond();
        }
        bool isDone = false;
        {
            Base_ProgressScope aStep (anOuter, theWeights.myFirst);
            isDone = theFirst();
        }
        if (!isDone) {
            return false;
        }
        Base_ProgressScope aStep (anOuter, theWeights.mySecond);
        return theSecond();
    }
};

} // namespace velto

#endif
