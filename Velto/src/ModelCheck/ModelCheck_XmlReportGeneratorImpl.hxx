#ifndef _ModelCheck_XmlReportGeneratorImpl_HeaderFile
#define _ModelCheck_XmlReportGeneratorImpl_HeaderFile

#include <ModelData_XmlFormatHelper.hxx>

#include <LDOM_Document.hxx>
#include <TCollection_ExtendedString.hxx>

#include <ostream>

namespace velto {
namespace internal {

//! The state behind ModelCheck_XmlReportGenerator.
class ModelCheck_XmlReportGeneratorImpl
{
public:
    //! The latest document as XML text; false without one or on a write error.
    bool Write (std::ostream& theStream) const
    {
        return !myDocument.isNull() && ModelData_XmlFormatHelper::WriteDocument (theStream, myDocument);
    }

    LDOM_Document              myDocument;
    TCollection_ExtendedString myFileName;
    int                        myMask = 15;
};

} // namespace internal
} // namespace velto

#endif
