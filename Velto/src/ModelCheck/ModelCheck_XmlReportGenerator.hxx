#ifndef _ModelCheck_XmlReportGenerator_HeaderFile
#define _ModelCheck_XmlReportGenerator_HeaderFile

#include <ModelCheck_ReportGenerator.hxx>

#include <TCollection_ExtendedString.hxx>

#include <memory>

namespace velto {

namespace internal {
class ModelCheck_XmlReportGeneratorImpl;
}

//! The validity report as an XML file. Generate builds the document (the
//! latest replaces any earlier one), Dump writes it. Copies share one state.
class VELTO_EXPORT ModelCheck_XmlReportGenerator : public ModelCheck_ReportGenerator
{
public:
    explicit ModelCheck_XmlReportGenerator (const TCollection_ExtendedString& theFileName);
    //! The name in UTF-8.
    explicit ModelCheck_XmlReportGenerator (const char* theFileName);

    //! Sections of a B-rep report: 1 shape contents, 2 tools, 4 by level,
    //! 8 by shape (the problems are always written). 15 at first.
    void SetBRepCheckerMode (int theMask);

    bool Generate (const ModelCheck_ModelChecker& theChecker) override;
    bool Generate (const ModelCheck_BRepChecker& theChecker) override;

    //! False without a document, or when the file cannot be written.
    bool Dump() override;

    const std::shared_ptr<internal::ModelCheck_XmlReportGeneratorImpl>& Impl() const { return myImpl; }

private:
    std::shared_ptr<internal::ModelCheck_XmlReportGeneratorImpl> myImpl;
};

} // namespace velto

#endif
