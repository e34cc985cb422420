# Copies the atlases the program reads from disk into the web data: the 3x set
# and the card sets (atlas/ID/, atlas/3x/ID/), not the plain 2x files that are
# compiled in.   cmake -DDATA=<share/poker> -DOUT=<staging> -P atlases.cmake
file(COPY ${DATA}/atlas DESTINATION ${OUT} REGEX "/atlas/[^/]+\\.(png|xml)$" EXCLUDE)
