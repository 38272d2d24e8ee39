#!/usr/bin/env bash
# Draws the program's two pictures with ImageMagick:
#   Lexorunda.png  640 x 360  backdrop of the splash and About windows
#   professor.png  175 x 171  the picture beside the large message window's text
# The text of those windows stands in the pale panel at the lower left, so the
# panel covers both windows' text areas; everything that matters lies within
# 600 x 350, the size of the smaller window.
set -euo pipefail
cd "$(dirname "$0")"

# --- Lexorunda.png
convert -size 640x360 gradient:'#fbf6ea'-'#d9e6f4' \
  -fill '#1d3a8a' -draw "rectangle 0,0 640,10" \
  -fill '#e3a72f' -draw "rectangle 0,10 640,14" \
  -font DejaVu-Serif-Bold -pointsize 58 -fill '#c9d3e8' -annotate +63+113 'Lexorunda' \
  -fill '#1d3a8a' -annotate +60+110 'Lexorunda' \
  -font DejaVu-Serif-Italic -pointsize 17 -fill '#5a6a8a' \
  -annotate +64+146 'learn the words, card by card' \
  -stroke '#e3a72f' -strokewidth 3 -draw "line 64,158 330,158" -stroke none \
  -fill 'rgba(255,255,255,0.78)' -stroke '#c4cfe0' -strokewidth 1 \
  -draw "roundrectangle 62,182 348,314 14,14" -stroke none \
  \( -size 170x110 xc:none -fill 'rgba(0,0,0,0.18)' -draw "roundrectangle 6,6 166,106 8,8" \
     -blur 0x3 \) -geometry +404+198 -composite \
  \( -size 160x104 xc:none -stroke '#9fb0cc' -strokewidth 2 -fill white \
     -draw "roundrectangle 1,1 158,102 8,8" -background none -rotate -9 \) \
     -geometry +386+176 -composite \
  \( -size 160x104 xc:none -stroke '#9fb0cc' -strokewidth 2 -fill white \
     -draw "roundrectangle 1,1 158,102 8,8" -background none -rotate 6 \) \
     -geometry +420+190 -composite \
  \( -size 170x110 xc:none -stroke '#1d3a8a' -strokewidth 2 -fill white \
     -draw "roundrectangle 1,1 168,108 9,9" -stroke none \
     -fill '#e3a72f' -draw "rectangle 12,72 156,75" \
     -font DejaVu-Serif -pointsize 30 -fill '#0e11ff' -gravity north -annotate +0+20 'λόγος' \
     -font DejaVu-Sans -pointsize 13 -fill '#5a6a8a' -annotate +0+82 'word' +gravity \) \
     -geometry +400+208 -composite \
  -fill '#e3a72f' -draw "circle 562,58 562,72" \
  -fill '#1d3a8a' -draw "circle 528,86 528,94" \
  -fill '#9fb0cc' -draw "circle 574,110 574,115" \
  -depth 8 -strip Lexorunda.png

# --- professor.png: a cheerful professor in cap and gown, on a clear ground
convert -size 175x171 xc:none \
  -fill '#2b3f7a' -draw "path 'M 22,171 C 26,128 52,116 87,116 C 122,116 148,128 153,171 Z'" \
  -fill white -draw "polygon 68,124 87,162 106,124" \
  -fill '#c0392b' -draw "polygon 76,142 87,148 76,154" -draw "polygon 98,142 87,148 98,154" \
  -draw "circle 87,148 87,151" \
  -fill '#f2c9a0' -draw "ellipse 87,78 38,44 0,360" \
  -fill '#f2c9a0' -draw "ellipse 48,82 8,11 0,360" -draw "ellipse 126,82 8,11 0,360" \
  -fill '#eeeeee' -stroke '#cfcfcf' -strokewidth 1 \
  -draw "path 'M 52,90 C 56,128 76,140 87,140 C 98,140 118,128 122,90 C 110,104 98,100 87,100 C 76,100 64,104 52,90 Z'" \
  -stroke none -fill '#b5533c' -draw "ellipse 87,106 10,5 0,180" \
  -fill '#eeeeee' -draw "ellipse 87,100 15,5 180,360" \
  -fill none -stroke '#333333' -strokewidth 3 \
  -draw "circle 72,76 72,88" -draw "circle 102,76 102,88" -draw "line 84,76 90,76" \
  -draw "line 60,74 50,72" -draw "line 114,74 124,72" \
  -stroke none -fill '#333333' -draw "circle 72,77 72,80" -draw "circle 102,77 102,80" \
  -stroke '#7a5a3a' -strokewidth 3 -draw "line 63,58 80,60" -draw "line 94,60 111,58" \
  -stroke none -fill '#e0ae86' -draw "ellipse 87,90 5,6 0,360" \
  -fill '#1b1b1b' -draw "polygon 87,14 152,34 87,52 22,34" \
  -fill '#262626' -draw "path 'M 56,40 L 56,54 C 70,60 104,60 118,54 L 118,40 L 87,50 Z'" \
  -stroke '#e3a72f' -strokewidth 3 -fill none -draw "line 87,33 140,40" -draw "line 140,40 140,72" \
  -stroke none -fill '#e3a72f' -draw "ellipse 140,76 5,8 0,360" -draw "circle 87,33 87,36" \
  -depth 8 -strip professor.png
