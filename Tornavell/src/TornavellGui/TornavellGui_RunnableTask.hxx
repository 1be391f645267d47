#ifndef _TornavellGui_RunnableTask_HeaderFile
#define _TornavellGui_RunnableTask_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <Base_NoAssignment.hxx>
#include <Base_ProgressStatus.hxx>

#include <QString>

class QEvent;

#include <string>

namespace velto {

class TornavellBase_Analytics;
class TornavellGui_Document;

//! The base of every background job of the document. The job's own work
//! runs inside Run(), which logs, times and reports it and never lets an
//! exception escape; the result goes back to the document as a posted event.
//! The last reference is often dropped on a worker thread, so subclasses
//! must be safe to destroy there.
class VELTO_EXPORT TornavellGui_RunnableTask : private internal::Base_NoAssignment
{
public:
    typedef std::basic_string<char, std::char_traits<char>, Base_Allocator<char>> NameType;

    explicit TornavellGui_RunnableTask (TornavellGui_Document* theDocument,
                                        const std::string&     theName = "<UnnamedTask>");
    virtual ~TornavellGui_RunnableTask();

    //! Runs the job on the calling thread.
    void Run();

    //! Cancels the job's progress status; safe from any thread.
    void Cancel();
    bool WasCanceled() const;

    const NameType&            Name() const { return myName; }
    const QString&             Label() const { return myLabel; }
    TornavellGui_Document*     Document() const { return myDocument; }
    const Base_ProgressStatus& ProgressStatus() const { return myProgressStatus; }

protected:
    virtual void DoRun() = 0;

    //! Hands the result event to the document's thread; Qt owns it from
    //! here.
    void Post (QEvent* theEvent) const;

    //! The application's usage analytics, or null outside the desktop
    //! program.
    TornavellBase_Analytics* Analytics() const;

protected:
    TornavellGui_Document* myDocument;
    NameType               myName;
    QString                myLabel;
    Base_ProgressStatus    myProgressStatus;
};

} // namespace velto

#endif
