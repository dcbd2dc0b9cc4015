// Whether names are shown: the stars' on Orvenna's sky, and the constellations' in the
// presenter's own language in the search. Each is on until OCconfig.ini says otherwise, and the
// start state, the search and the advanced options read it here alike, so that the dialog shows
// and saves what is in effect.
#pragma once

// star_appearance / showStarNames: on when missing, else "true", "yes" or "on".
bool ReadShowStarNames();
// search / useYourOwnLanguage: on when missing, else "true" or "on".
bool ReadUseOwnLanguage();
