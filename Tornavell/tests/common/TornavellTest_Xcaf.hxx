#ifndef _TornavellTest_Xcaf_HeaderFile
#define _TornavellTest_Xcaf_HeaderFile

// A STEP or IGES file as OCCT's XCAF reader makes it a document: the peer
// the converter's output is judged by. Needs Velto::OCCT_Exchange.

#include <IFSelect_ReturnStatus.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>

#include <QByteArray>
#include <QString>

namespace TornavellTest {

//! Reads thePath with OCCT's XCAF reader (the IGES one for a ".igs" file,
//! else the STEP one), names, colours and layers on, and hands the document
//! to theVisit; false, and no visit, when OCCT cannot read the file.
template <typename Visit>
bool VisitXcaf (const QString& thePath, Visit&& theVisit)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document)    aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    const QByteArray aPath  = thePath.toUtf8();
    bool             isRead = false;
    if (thePath.endsWith (QStringLiteral (".igs"))) {
        IGESCAFControl_Reader aReader;
        aReader.SetNameMode (true);
        aReader.SetColorMode (true);
        aReader.SetLayerMode (true);
        isRead = aReader.ReadFile (aPath.constData()) == IFSelect_RetDone && aReader.Transfer (aDoc);
    } else {
        STEPCAFControl_Reader aReader;
        aReader.SetNameMode (true);
        aReader.SetColorMode (true);
        aReader.SetLayerMode (true);
        isRead = aReader.ReadFile (aPath.constData()) == IFSelect_RetDone && aReader.Transfer (aDoc);
    }
    if (isRead) {
        theVisit (aDoc);
    }
    anApp->Close (aDoc);
    return isRead;
}

} // namespace TornavellTest

#endif
