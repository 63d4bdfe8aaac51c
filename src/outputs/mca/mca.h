// The conversions of multichannel-analyser files: each renders the outputs of its format
// from the decoded model (see outputs/render.h).
#pragma once

#include "outputs/render.h"

namespace trelvo {

void renderCnf(RenderCall& c);      // Genie2K *.cnf
void renderChn(RenderCall& c);      // ORTEC/Maestro *.chn
void renderOrtecSpc(RenderCall& c); // ORTEC integer *.spc

void renderS100(RenderCall& c);   // Canberra S-100 *.mca
void renderS35(RenderCall& c);    // Canberra 35/40 *.mca
void renderMca(RenderCall& c);    // *.mca: S-100 for the sub-format "S100", else 35/40
void renderSpu(RenderCall& c);    // SpecTech *.spu
void renderOldMca(RenderCall& c); // Canberra MCA *.bin

void renderSpx(RenderCall& c);        // Bruker/AXS SDD *.spx
void renderSpe(RenderCall& c);        // IAEA SPE input *.spe
void renderMpa(RenderCall& c);        // FastComtec MPA3 *.mpa, *.mp
void renderGenericXml(RenderCall& c); // generic *.xml point lists
void renderCsv(RenderCall& c);        // comma-separated tables
void renderTaThermal(RenderCall& c);  // old TA Instruments TGA/DSC

} // namespace trelvo
