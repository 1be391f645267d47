// The kernel's side of the conversion benchmark: the same job as
// tornavellconv -i in.step -e out, with STEPCAFControl_Reader into an XCAF
// document, then STEPCAFControl_Writer for ".step", or the kernel's own
// document storage (binary, or XML for ".xml") as its native form.
//
//   bench_TornavellCli_ConvertPeer in.step out.{step,xbf,xml}
//
// Prints "begin" as soon as it runs, then its phases in seconds:
// "PHASES read transfer writer-transfer write".

#include <BinXCAFDrivers.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XmlXCAFDrivers.hxx>

#include <chrono>
#include <cstdio>
#include <string>

namespace TornavellCli_ConvertPeer {

double Now()
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now().time_since_epoch()).count();
}

int RunPeer (const char* theInput, const char* theOutput)
{
    std::printf ("begin\n");
    std::fflush (stdout);
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    const std::string anOut = theOutput;
    const bool isStep = anOut.size() > 5 && anOut.compare (anOut.size() - 5, 5, ".step") == 0;
    const bool isXml = anOut.size() > 4 && anOut.compare (anOut.size() - 4, 4, ".xml") == 0;
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    BinXCAFDrivers::DefineFormat (anApp);
    XmlXCAFDrivers::DefineFormat (anApp);
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument (isXml ? "XmlXCAF" : (isStep ? "MDTV-XCAF" : "BinXCAF"), aDoc);

    STEPCAFControl_Reader aReader;
    aReader.SetNameMode (true);
    aReader.SetColorMode (true);
    aReader.SetLayerMode (true);
    aReader.SetPropsMode (true);
    double aTime = Now();
    if (aReader.ReadFile (theInput) != IFSelect_RetDone) {
        return 1;
    }
    const double aRead = Now() - aTime;
    aTime = Now();
    if (!aReader.Transfer (aDoc)) {
        return 1;
    }
    const double aTransfer = Now() - aTime;
    double anExportTransfer = 0., aWrite = 0.;
    if (isStep) {
        STEPCAFControl_Writer aWriter;
        aTime = Now();
        if (!aWriter.Transfer (aDoc, STEPControl_AsIs)) {
            return 1;
        }
        anExportTransfer = Now() - aTime;
        aTime = Now();
        if (aWriter.Write (theOutput) != IFSelect_RetDone) {
            return 1;
        }
        aWrite = Now() - aTime;
    } else {
        aTime = Now();
        if (anApp->SaveAs (aDoc, TCollection_ExtendedString (theOutput)) != PCDM_SS_OK) {
            return 1;
        }
        aWrite = Now() - aTime;
    }
    std::printf ("PHASES %.6f %.6f %.6f %.6f\n", aRead, aTransfer, anExportTransfer, aWrite);
    std::fflush (stdout);
    anApp->Close (aDoc);
    return 0;
}

} // namespace TornavellCli_ConvertPeer

int main (int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf (stderr, "usage: %s in.step out.{step,xbf,xml}\n", argv[0]);
        return 1;
    }
    return TornavellCli_ConvertPeer::RunPeer (argv[1], argv[2]);
}
