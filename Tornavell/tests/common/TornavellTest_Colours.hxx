#ifndef _TornavellTest_Colours_HeaderFile
#define _TornavellTest_Colours_HeaderFile

// The colours OCCT reads from a STEP file the converter wrote: the peer's
// view of what the run's materials became. Needs Velto::OCCT_Exchange.

#include <IFSelect_ReturnStatus.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>

#include <cmath>
#include <set>
#include <string>

namespace TornavellTest {

//! Every colour of the file's colour table as "r,g,b" in sRGB 0..255;
//! false when OCCT cannot read the file.
inline bool StepColours (const std::string& thePath, std::set<std::string>& theColours)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document)    aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    aReader.SetColorMode (true);
    const bool isRead = aReader.ReadFile (thePath.c_str()) == IFSelect_RetDone && aReader.Transfer (aDoc);
    if (isRead) {
        const Handle (XCAFDoc_ColorTool) aTool = XCAFDoc_DocumentTool::ColorTool (aDoc->Main());
        TDF_LabelSequence                aLabels;
        aTool->GetColors (aLabels);
        for (const TDF_Label& aLabel : aLabels) {
            Quantity_Color c;
            aTool->GetColor (aLabel, c);
            double r = 0., g = 0., b = 0.;
            c.Values (r, g, b, Quantity_TOC_sRGB);
            theColours.insert (std::to_string (std::lround (r * 255.)) + "," + std::to_string (std::lround (g * 255.)) + ","
                               + std::to_string (std::lround (b * 255.)));
        }
    }
    anApp->Close (aDoc);
    return isRead;
}

} // namespace TornavellTest

#endif
