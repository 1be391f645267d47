#ifndef _ACISBridge_Exporter_HeaderFile
#define _ACISBridge_Exporter_HeaderFile

#include <BridgeFrame_OptionsObject.hxx>
#include <TornavellLib_Exporter.hxx>

namespace velto {

//! Writes the model as ACIS SAT text of version 7.0, or 4.0 when chosen.
class ACISBridge_Exporter : public BridgeFrame_OptionsObject<TornavellLib_Exporter>
{
public:
    ACISBridge_Exporter();

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;
    bool        CheckBRepRep() const override { return true; }

    //! "format" is the index of the page's choice (0 4.0, 1 7.0); the
    //! versions users write (4 or 400, 7 or 700) are read as their
    //! index, with a warning that says so.
    void ReadSettings (QSettings* theSettings) override;

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    //! 0 writes 4.0; any other index 7.0.
    int FormatIndex() const { return myFormatIndex; }

    //! The version an index writes.
    static int TargetVersion (int theIndex) { return theIndex == 0 ? 400 : 700; }

private:
    int myFormatIndex;
};

} // namespace velto

#endif
