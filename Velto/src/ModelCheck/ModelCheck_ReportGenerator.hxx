#ifndef _ModelCheck_ReportGenerator_HeaderFile
#define _ModelCheck_ReportGenerator_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

class ModelCheck_BRepChecker;
class ModelCheck_ModelChecker;

//! Builds a report of what a check found and writes it.
class VELTO_EXPORT ModelCheck_ReportGenerator
{
public:
    virtual ~ModelCheck_ReportGenerator() {}

    virtual bool Generate (const ModelCheck_ModelChecker& theChecker) = 0;
    virtual bool Generate (const ModelCheck_BRepChecker& theChecker)  = 0;
    virtual bool Dump()                                               = 0;
};

} // namespace velto

#endif
