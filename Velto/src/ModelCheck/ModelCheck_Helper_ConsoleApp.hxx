#ifndef _ModelCheck_Helper_ConsoleApp_HeaderFile
#define _ModelCheck_Helper_ConsoleApp_HeaderFile

#include <Base_NoAssignment.hxx>
#include <ModelCheck_BRepChecker.hxx>
#include <ModelCheck_Helper.hxx>
#include <ModelData_Model.hxx>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace velto {

class ModelCheck_ModelChecker;

namespace internal {

//! Checks shapes and models for a command-line program: switches, progress
//! lines on the sink, an XML report for everything with problems. A false
//! result means a check or a report failed, not that problems were found.
class VELTO_EXPORT ModelCheck_Helper::ConsoleApp
{
public:
    //! Visits each part's B-rep bodies.
    class VELTO_EXPORT CheckerVisitor : public ModelData_Model::VoidElementVisitor, public Base_NoAssignment
    {
    public:
        explicit CheckerVisitor (ConsoleApp& theApp) : myApp (&theApp) {}

        void operator() (const ModelData_Part& thePart) override;
        using ModelData_Model::VoidElementVisitor::VisitEnter;
        using ModelData_Model::VoidElementVisitor::VisitLeave;

        bool Result() const { return myResult; }

    private:
        ConsoleApp* myApp;
        uint64_t    myUnnamed = 0;
        bool        myResult  = true;
    };

    //! The sink is not owned.
    explicit ConsoleApp (std::ostream& theSink) : mySink (&theSink) {}

    //! -m/--model, -b/--brep, -s settings file, -o reports folder; other
    //! arguments are skipped. False when a switch lacks its value, or the
    //! settings or the folder cannot be used.
    bool ParseArgs (const std::vector<std::string>& theArgs);

    bool operator() (const TopoDS_Shape& theShape, const std::string& theName);
    bool operator() (const ModelData_Model& theModel);

    bool CheckShape (const TopoDS_Shape& theShape, const std::string& theName);
    bool SaveReport (const ModelCheck_BRepChecker& theChecker, const std::string& thePath);
    bool SaveReport (const ModelCheck_ModelChecker& theChecker, const std::string& thePath);
    bool PrintAndReturnResult (bool theResult);
    void PrintProvideValid (const char* theWhat);

    bool                                   IsModelCheck() const { return myModelCheck; }
    bool                                   IsBRepCheck() const { return myBRepCheck; }
    const ModelCheck_BRepChecker::Options& CheckerOptions() const { return myOptions; }
    const std::string&                     ReportsDirectory() const { return myDirectory; }

    //! A plain file name inside the reports folder for a name from a file:
    //! "/", NUL and control characters replaced, "", "." and ".." as
    //! theFallback, and "_1", "_2", ... added from a name's second use on.
    std::string ReportName (const std::string& theName, const std::string& theFallback);

private:
    template <class Checker>
    bool Save (const Checker& theChecker, const std::string& thePath);

    bool                            myModelCheck = false;
    bool                            myBRepCheck  = false;
    ModelCheck_BRepChecker::Options myOptions;
    std::string                     myDirectory;
    std::ostream*                   mySink;
    std::map<std::string, size_t>   myUsedNames;
};

} // namespace internal
} // namespace velto

#endif
